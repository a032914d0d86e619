Distribution_Information:
	Distributor:
		Contact_Information:
			Contact_Person_Primary:
				Contact_Person: Ann Lee
			Contact_Address:
				Address_Type: mailing and physical address
				Address: 12 Mill Street
				City: Tarnwick
				State_or_Province: VA
				Postal_Code: 20192
			Contact_Voice_Telephone: 703 555 0100
	Resource_Description: Tarn hydrography
	Distribution_Liability: None assumed
	Standard_Order_Process:
		Digital_Form:
			Digital_Transfer_Information:
				Format_Name: DLG
				Format_Version_Date: 19970315
				Format_Specification: Optional
				Format_Information_Content: Lines and nodes
				File_Decompression_Technique: No compression applied
				Transfer_Size: 4.5
			Digital_Transfer_Option:
				Online_Option:
					Computer_Contact_Information:
						Network_Address:
							Network_Resource_Name: ftp://example.org/tarn
							Network_Resource_Name: http://example.org/tarn
					Computer_Contact_Information:
						Dialup_Instructions:
							Lowest_BPS: 1200
							Highest_BPS: 9600
							Number_DataBits: 8
							Number_StopBits: 1
							Parity: None
							Compression_Support: V.42bis
							Dialup_Telephone: 703 555 0199
							Dialup_File_Name: tarn.dlg
					Access_Instructions: Anonymous FTP
					Online_Computer_and_Operating_System: Sun SPARC, Solaris 2.5
			Digital_Transfer_Option:
				Offline_Option:
					Offline_Media: CD-ROM
					Recording_Capacity:
						Recording_Density: 650
						Recording_Density_Units: megabytes
					Recording_Format: ISO 9660
					Recording_Format: UDF
					Compatibility_Information: Any CD-ROM drive
		Fees: None
		Ordering_Instructions: Write to the commission
		Turnaround: Two weeks
	Custom_Order_Process: Call for other formats
	Technical_Prerequisites: A DLG reader
	Available_Time_Period:
		Time_Period_Information:
			Range_of_Dates/Times:
				Beginning_Date: 19950101
				Ending_Date: 19991231
Distribution_Information:
	Distributor:
		Contact_Information:
			Contact_Person_Primary:
				Contact_Person: Bo Chen
			Contact_Address:
				Address_Type: mailing and physical address
				Address: 12 Mill Street
				City: Tarnwick
				State_or_Province: VA
				Postal_Code: 20192
			Contact_Voice_Telephone: 703 555 0100
	Distribution_Liability: None assumed
	Standard_Order_Process:
		Non-digital_Form:
			Paper maps
			at 1:24000
		Fees: 10 dollars a sheet
